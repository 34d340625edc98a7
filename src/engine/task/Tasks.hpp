#pragma once
// Everything of the task module in one include.

#include "engine/task/CancellationToken.hpp"
#include "engine/task/CompletionSource.hpp"
#include "engine/task/Scheduler.hpp"
#include "engine/task/Task.hpp"
#include "engine/task/TimeoutAfter.hpp"
#include "engine/task/Waits.hpp"
#include "engine/task/WhenAll.hpp"
#include "engine/task/WhenAny.hpp"
