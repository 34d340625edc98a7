# The loading scene's components: they reach the framework handler through the facade.
set(MODULE_DEPS engine_app engine_scene engine_task engine_ui framework_facade)
