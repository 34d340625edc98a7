# What the framework calls of the backend services: interfaces and records only. The
# implementations live in src/backend, bound by the composition root.
set(MODULE_DEPS engine_app engine_json engine_task json)
