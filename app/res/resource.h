#pragma once

#define IDI_TARVOLIN 1
