set(MODULE_DEPS engine_core engine_task engine_json)
