/*
 * Hands every caller the same PreparedConnection, made on the first call.
 */
#include "app/main_window/start_database.h"

PreparedConnection& StartDatabase()
{
    static PreparedConnection prepared;
    return prepared;
}
