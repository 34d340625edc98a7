set(TEST_DEPS core_haptics)
