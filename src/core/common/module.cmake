set(MODULE_DEPS engine_core engine_app engine_task engine_net engine_os core_helpers json)
