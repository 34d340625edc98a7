set(MODULE_DEPS engine_app engine_core engine_json engine_net engine_os engine_task core_helpers json)
