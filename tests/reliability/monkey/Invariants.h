#pragma once

#include <string>

namespace engine {
class Scene;
}

// What must hold between any two gestures, whatever was done before. Each check returns empty when it
// holds, else "kind: detail"; the kind names the check, so a shrunk run can be told to fail the same way.
std::string CheckInvariants(engine::Scene& scene);

// The kind of a failure: the text before the first ':'.
std::string FailureKind(const std::string& failure);
