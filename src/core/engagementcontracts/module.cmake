# What the framework calls of ads, analytics and engagement: interfaces and records only. The
# implementations live in src/engagement, bound by the composition root.
set(MODULE_DEPS engine_app engine_json engine_sdk engine_task)
