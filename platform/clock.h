#pragma once
// The one-minute clock event. The handler runs only inside key polls, waits
// and sleeps, when the minute of the clock has changed since the last check.

#include <cstdint>
#include <string>

using MinuteHandler = void (*)();

void clock_every_minute(MinuteHandler handler);
// Enable delivers events; disable drops them; suspend remembers one that
// falls due and delivers it when the event is enabled again.
void clock_enable();
void clock_disable();
void clock_suspend();

// "HH:MM:SS" of the machine clock.
std::string system_time_text();
// "YYYY/MM/DD" of the machine clock.
std::string system_date_text();
// Seconds since the epoch on the machine clock (headless runs move it only
// with their scripts and the program's own sleeps).
int64_t clock_now_seconds();

void beep();

// Runs the handler when the minute has changed and the event is enabled. The
// keyboard calls it after each poll, wait and sleep step, once the front end
// has had its turn; a handler running already is not started again.
void clock_deliver_due();
// No handler, event disabled.
void clock_reset();
