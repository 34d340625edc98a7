set(MODULE_DEPS engine_app engine_core engine_di engine_physics engine_render engine_scene engine_task engine_tween
    core_haptics core_injection gameplay_contracts gameplay_data)
