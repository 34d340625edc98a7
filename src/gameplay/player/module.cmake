set(MODULE_DEPS engine_json core_save gameplay_contracts gameplay_data json)
