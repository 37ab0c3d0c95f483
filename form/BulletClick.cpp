// Clicks on falling bullets, and the spark that answers a hit.
#include "form/Form1.h"

namespace form {

void Form1::tama_Click(Integer Index) {
    if (tamaLive[Index] == flagFalse) {
        return;
    }
    tamaLive[Index] = flagFalse;
    tama[Index].setVisible(false);
    AddToScore(10);
    Label5.setCaption(readOut(score));
    Image3.setTop(tama[Index].top());
    Image3.setLeft(tama[Index].left());
    ShowSpark();
}

void Form1::Timer3_Timer() {
    Timer3.setEnabled(false);
    Image3.setVisible(false);
}

// The caller has placed the spark; it shows until the spark timer's next tick.
void Form1::ShowSpark() {
    Image3.setVisible(true);
    Timer3.setEnabled(true);
}

} // namespace form
