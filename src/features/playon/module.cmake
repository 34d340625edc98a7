set(MODULE_DEPS gameplay_flow)
