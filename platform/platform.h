#pragma once
// Everything the screens may use of the machine.
#include "platform/clock.h"
#include "platform/dos_error.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/text_screen.h"
