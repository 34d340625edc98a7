set(MODULE_DEPS engine_app engine_core icu json)
