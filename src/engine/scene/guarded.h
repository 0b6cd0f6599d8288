#pragma once

#include <exception>

#include "engine/scene/object.h"
#include "platform/log.h"

namespace trellis {

// Runs a call into the code of `culprit`. What it throws is logged, so that one faulty component does
// not end the play; the result tells whether it ran through.
template <class Call>
bool Guarded(const Object& culprit, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        LogError("{}: {}", culprit.Path(), error.what());
        return false;
    }
}

}  // namespace trellis
