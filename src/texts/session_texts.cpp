/*
 * Holds the bilingual message for refusing an input change during a running calculation.
 */
#include "texts/session_texts.h"

namespace quorvex::texts {

LocalizedText inputsHeldByJob() {
    return {"идёт расчёт: дождитесь его конца или остановите его",
            "a calculation is running: wait for it to end or stop it"};
}

} // namespace quorvex::texts
