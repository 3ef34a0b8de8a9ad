// The yardstick for tessel-cli's start: a C++ program that prints one line through iostream and ends.
#include <iostream>

int main()
{
    std::cout << "Term (1)=\"X2\"\n";
}
