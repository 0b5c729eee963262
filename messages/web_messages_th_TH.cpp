#include "messages/MessageSets.h"

// Thai web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_th_TH(MessageMap& /*messages*/) {}
