#pragma once

/// The bottom line of every screen: the credit count and, in a game, what an empty side can do.
class CreditDisplay {
public:
    /// Draws the line, and offers its three texts to effects as the "credit" text values 0 to 2.
    void draw();

private:
    char creditText_[24] = {};
};

/// "PRESS START", or "INSERT COIN" while there is no credit.
const char* startInvitation();
