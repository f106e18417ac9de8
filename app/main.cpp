// BabyName.exe: the Windows entry point.
#include <windows.h>

#include "app/startup/program_startup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return ProgramStartup();
}
