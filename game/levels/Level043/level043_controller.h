#pragma once
// The bell by the gate has lost its clapper. The clapper found in the grass goes back into the
// bell, and the chain from the fence hangs on it; the chain can then be swung (Level043Cep).
#include "engine/core/core.h"

namespace kh {

class Level043Controller : public Component {
public:
    ObjectRef yazik;  // the clapper in the bell (inactive until it is put back); swings the bell
    ObjectRef cep;    // the chain hanging from the clapper (inactive until it is hung there)

    /// The clapper released on the bell: it hangs in the bell again.
    void yazikToKupol();
    /// The chain released on the bell: hung on the clapper, if the clapper is there.
    void cepToKolokol();

    static void describe(TypeBuilder<Level043Controller>& t);
};

}  // namespace kh
