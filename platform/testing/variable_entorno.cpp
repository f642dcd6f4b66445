/*
 * Sets or removes environment variables, with an object that restores the previous value, or the
 * previous absence, when destroyed.
 */
#include <orvanes2_testing/variable_entorno.h>

#include <cstdlib>

namespace orv2_testing {

void pon_variable_entorno(const char *nombre, const char *valor)
{
    if (valor != nullptr)
        ::setenv(nombre, valor, 1);
    else
        ::unsetenv(nombre);
}

VariableEntorno::VariableEntorno(const char *nombre, const char *valor) : nombre_(nombre)
{
    // Copied before the change, since setenv may invalidate the pointer from getenv.
    if (const char *actual = std::getenv(nombre))
        anterior_ = actual;
    pon_variable_entorno(nombre, valor);
}

VariableEntorno::~VariableEntorno()
{
    pon_variable_entorno(nombre_.c_str(), anterior_ ? anterior_->c_str() : nullptr);
}

}  // namespace orv2_testing
