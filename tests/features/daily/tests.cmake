set(TEST_DEPS features_pvp gameplay_flow)
