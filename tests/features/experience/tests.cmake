set(TEST_DEPS gameplay_data)
