/*
 * Owns the window's one three-talents table: made on a connection, replaced by a later attach,
 * dropped on release.
 */
#include "app/main_window/main_window_scoring.h"

#include <memory>

#include "naming/three_talents.h"

namespace {
std::unique_ptr<ThreeTalentsTable> g_mainWindowTalents;
}  // namespace

void AttachMainWindowTalents(DbConnection* connection)
{
    g_mainWindowTalents = std::make_unique<ThreeTalentsTable>(connection);
}

void ReleaseMainWindowTalents()
{
    g_mainWindowTalents.reset();
}

ThreeTalentsTable& MainWindowTalents()
{
    // Used while no table is attached, so callers always get a reference.
    static ThreeTalentsTable none(nullptr);
    return g_mainWindowTalents ? *g_mainWindowTalents : none;
}
