set(MODULE_DEPS engine_core engine_json core_save gameplay_data json)
