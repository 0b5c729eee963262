#include "messages/MessageSets.h"

// Swedish web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_sv_SE(MessageMap& /*messages*/) {}
