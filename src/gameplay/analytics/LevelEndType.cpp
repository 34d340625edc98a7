/*
 * Maps each way a run can end to its report text; an unlisted value, such as a cast integer,
 * matches no case and throws.
 */
#include "gameplay/analytics/LevelEndType.hpp"

#include <stdexcept>

namespace vorel {

const char* ToString(LevelEndType type) {
    switch (type) {
        case LevelEndType::Success:
            return "Success";
        case LevelEndType::Fail:
            return "Fail";
        case LevelEndType::Restart:
            return "Restart";
        case LevelEndType::Quit:
            return "Quit";
    }
    throw std::out_of_range("type");
}

}  // namespace vorel
