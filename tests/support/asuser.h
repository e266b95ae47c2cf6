// Tests that need an ordinary user's permissions (read-only files, other users' locks) live in
// suites whose names end in "AsUser". Root is not bound by permissions, so as root they skip
// here; scripts/test.sh, run as root, leaves them out of its run and runs them again as the
// unprivileged user nobody.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#define SKIP_UNLESS_ORDINARY_USER()                                                            \
    if (geteuid() == 0)                                                                        \
    GTEST_SKIP() << "needs an ordinary user: scripts/test.sh runs it as nobody"
