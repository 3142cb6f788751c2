#pragma once

#define IDI_TARVOLIN 1

// The tray icon's pictures Image2(0) to Image2(4): idle, receiving, sending, both, no connection.
#define IDI_TRAY0 101
#define IDI_TRAY1 102
#define IDI_TRAY2 103
#define IDI_TRAY3 104
#define IDI_TRAY4 105

// The message box's emblem, Image1 to Image9, in three rows of three.
#define IDI_MSGBOX1 111
#define IDI_MSGBOX2 112
#define IDI_MSGBOX3 113
#define IDI_MSGBOX4 114
#define IDI_MSGBOX5 115
#define IDI_MSGBOX6 116
#define IDI_MSGBOX7 117
#define IDI_MSGBOX8 118
#define IDI_MSGBOX9 119
