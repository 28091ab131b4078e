#include "platform/keyboard.h"

#include <deque>

#include "platform/clock.h"
#include "platform/machine.h"

namespace {
// Keys typed ahead of the program wait here in the order they arrived.
std::deque<Key> g_queue;

Key take_front() {
    Key key = std::move(g_queue.front());
    g_queue.pop_front();
    return key;
}
}  // namespace

Key special_key(KeyNumber number) {
    return Key{'\0', static_cast<char>(number)};
}

bool is_special_key(const Key& key, KeyNumber number) {
    return key.size() == 2 && key[0] == '\0' &&
           static_cast<unsigned char>(key[1]) == static_cast<unsigned char>(number);
}

// A run ended from outside is noticed here, where the program hands the
// machine its turn, so the program unwinds between two of its steps.
Key key_poll() {
    machine_active_front_end().pump(WaitKind::Poll, 0);
    machine_check_interrupt();
    // The minute event runs before the key is handed out, so that a clock it
    // draws is on the screen before the program reacts to the key.
    clock_deliver_due();
    if (g_queue.empty()) {
        return Key{};
    }
    return take_front();
}

Key key_wait() {
    for (;;) {
        if (g_queue.empty()) {
            machine_active_front_end().pump(WaitKind::Key, 0);
        }
        machine_check_interrupt();
        clock_deliver_due();
        if (!g_queue.empty()) {
            return take_front();
        }
    }
}

bool key_waiting() {
    return !g_queue.empty();
}

void sleep_seconds(int seconds) {
    FrontEnd& front_end = machine_active_front_end();
    const int64_t deadline_seconds = front_end.now_seconds() + seconds;
    if (!front_end.lets_time_pass()) {
        front_end.pump(WaitKind::Sleep, deadline_seconds);
        machine_check_interrupt();
        clock_deliver_due();
        return;
    }
    while (g_queue.empty() && front_end.now_seconds() < deadline_seconds) {
        front_end.pump(WaitKind::Sleep, deadline_seconds);
        machine_check_interrupt();
        clock_deliver_due();
    }
}

void key_push(Key key) {
    if (!key.empty()) {
        g_queue.push_back(std::move(key));
    }
}

void key_clear_queue() {
    g_queue.clear();
}
