/*
 * Program entry: runs MofrmXP::Main, whose result becomes the exit code.
 */
#include <windows.h>

#include "app/mofrm_xp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return tarvolin::app::MofrmXP::Main();
}
