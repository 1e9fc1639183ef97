#pragma once
// An object on the command route: it says which commands it handles, in what
// state their menu entries and buttons are, and runs them.

#include "gui/app/CommandId.h"

#include <optional>

struct CommandState
{
    bool enabled = true;
    // Set: the entry shows a check mark in this state.
    std::optional<bool> checked;
};

class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    // True when this object handles the command; it may then change the state
    // (enabled with no check mark when left alone).
    virtual bool UpdateCommand(CommandId id, CommandState& state) = 0;
    // Runs a command this object handles and whose state is enabled.
    virtual void RunCommand(CommandId id) = 0;
};
