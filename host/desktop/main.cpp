// Desktop launcher: drives the library the way the phone's host does.
#include <cstdio>

int main() {
    std::printf("launcher: nothing to run yet\n");
    return 0;
}
