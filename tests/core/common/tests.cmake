set(TEST_DEPS threads cpp-httplib engine_runtime)
