#include <orvanes2/orvanes2.h>

#include <stdio.h>

int main(void)
{
    VOBOOL ok = CIERTO;
    printf("%s %u\n", ORV2_ORIGEN("consumer"), (unsigned)ORV2_INDICE_NINGUNO);
    return ok == CIERTO ? 0 : 1;
}
