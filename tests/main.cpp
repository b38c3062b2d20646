#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Local time must not depend on the machine. A test that is about time zones sets its own.
    setenv("TZ", "UTC", 1);
    tzset();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
