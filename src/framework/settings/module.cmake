set(MODULE_DEPS engine_core engine_os core_common core_sound framework_validation json)
