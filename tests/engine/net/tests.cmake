set(TEST_DEPS threads cpp-httplib)
