#include "messages/MessageSets.h"

// Norwegian Bokmal web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_nb_NO(MessageMap& /*messages*/) {}
