#pragma once
// A scratch folder of the running test's own. CTest runs tests side by side, and several
// checkouts on one machine share the temporary folder, so the name carries the process,
// the suite and the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path OwnTestFolder() {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tarkoven_" + std::to_string(getpid()) + "_" + t->test_suite_name() +
                       "_" + t->name();
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised tests carry a slash
    return std::filesystem::temp_directory_path() / name;
}
