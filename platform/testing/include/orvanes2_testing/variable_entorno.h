// A variable of the process environment set or unset for one scope, then put back as it was.
#pragma once

#include <optional>
#include <string>

namespace orv2_testing {

class VariableEntorno {
public:
    // Sets `nombre` to `valor`, or unsets it when `valor` is null.
    VariableEntorno(const char *nombre, const char *valor);
    ~VariableEntorno();
    VariableEntorno(const VariableEntorno &) = delete;
    VariableEntorno &operator=(const VariableEntorno &) = delete;

private:
    std::string nombre_;
    std::optional<std::string> anterior_;
};

// Sets or unsets a variable with no scope to restore it (used to start each test clean).
void pon_variable_entorno(const char *nombre, const char *valor);

}  // namespace orv2_testing
