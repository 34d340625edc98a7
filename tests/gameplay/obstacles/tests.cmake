set(TEST_DEPS vorel_app gameplay_obstacles)
