// The demo host: what a host application of the family does with orvanes2.
#include <orvanes2/orvanes2.h>

#include <cstdio>

int main()
{
    std::printf("orvanes2 demo host\n");
    std::printf("library tag: %s\n", ORV2_ORIGEN("demo"));
    return 0;
}
