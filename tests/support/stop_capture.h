#pragma once

#include <functional>
#include <string>

#include "common/run_stop.h"

// The message of the stop a call makes, or "accepted" where it makes none.
inline std::string stop_of(const std::function<void()>& call) {
    try {
        call();
    } catch (const run_stop& stop) {
        return stop.message;
    }
    return "accepted";
}
