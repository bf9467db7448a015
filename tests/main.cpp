/*
 * Runs the tests while one Headless object lives, built after gmock has taken its flags from the
 * arguments.
 */
#include "support/Headless.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const lumo::Headless application(argc, argv);
    return RUN_ALL_TESTS();
}
