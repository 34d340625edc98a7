# A small typed publish-subscribe bus with domains, bound in the main scene.
set(MODULE_DEPS engine_core engine_di engine_scene)
