#pragma once
// IGameBoard and IGameFlow: the two sides of the run between the game flow and the board.
// The board reports itself to the flow when it is enabled and tells the flow when the run
// is lost; the flow waits for a reported board that is ready before it deploys a run.
// Neither module includes the other.

namespace vorel {

// What the game flow asks of the board.
class IGameBoard {
public:
    virtual ~IGameBoard() = default;
    // Enabled in its scene: a run can be deployed on it.
    virtual bool IsReady() const = 0;
    // Starts the run on the board: the gravity of the settings, the first pieces, the stored board.
    virtual void DeployGame() = 0;
};

// What the board asks of the game flow.
class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    // The board has been enabled; the flow keeps it (as a handle that reads null once the
    // board's object is gone) and asks it whether it is ready.
    virtual void ReportBoardReady(IGameBoard& board) = 0;
    // The pile stayed across the fail line: the run is lost.
    virtual void FailGame() = 0;
};

}  // namespace vorel
