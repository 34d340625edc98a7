# The gameplay contracts: the states, modes, signals and interfaces that the board, the
# game flow and the features meet through. A leaf of the gameplay layer: it depends on
# the engine only.
set(MODULE_DEPS engine_core engine_di engine_scene engine_task)
