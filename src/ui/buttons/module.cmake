# The sound and haptic services are reached through their interfaces only (headers), so the
# buttons do not pull in the modules that implement and compose them.
set(MODULE_DEPS engine_core engine_app engine_di engine_scene engine_task engine_tween engine_ui core_music)
