set(MODULE_DEPS engine_os core_common)
