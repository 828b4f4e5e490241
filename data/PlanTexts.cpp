#include "data/PlanTexts.h"

// One week per line: week number, phase letter (B base, P peak, T taper; BR and PR mark a
// recovery week, lighter than the week before, in the 10 km and longer plans), then seven day
// entries Monday to Sunday, each "abbreviation,level"; an empty abbreviation is a rest day
// and "2X" puts two trainings on one day. The final week ends with the race.
//
// Low plans run five days a week, Medium six, High every day with doubles. No Low or Medium
// plan has two hard days in a row; volume builds between the recovery weeks, peaks late in
// the peak weeks and drops by at least a third in the taper. A recovery week comes every
// fourth week of a long build: the week before it with every training a level lower and the
// long run two, so it holds at least 15 % less time.
//
// Three texts keep small irregularities on purpose, so the reader's tolerance stays exercised:
// a week number with a leading blank (10 km Low), a race without a level (half marathon
// Medium) and a trailing comma (half marathon High).
const char* const PlanTexts[PlanTextDistances][PlanTextLevels] = {
    // Km5
    {
        // 5 km, Low
        "1,B,,,FR,1,FFR,1,,,FR,1,RR,1,LR,1,"
        "2,B,,,FR,1,FFR,1,,,FR,1,RR,1,LR,1,"
        "3,B,,,FR,2,FFR,2,,,FR,2,RR,2,LR,2,"
        "4,P,,,FR,2,LIR,2,,,FR,2,RR,2,LR,2,"
        "5,P,,,FR,3,SIR,3,,,FR,3,RR,2,LRFF,2,"
        "6,P,,,FR,3,TR,3,,,FR,3,RR,2,LR,3,"
        "7,P,,,FR,4,LIR,4,,,FR,4,RR,3,LRFF,2,"
        "8,P,,,FR,4,SIR,4,,,FR,4,RR,3,LR,4,"
        "9,T,,,FR,1,SPR,1,,,RR,1,,,KM5,1",

        // 5 km, Medium
        "1,B,,,SPR,2,FR,2,FFR,2,RR,2,FR,2,LR,2,"
        "2,B,,,SPR,3,FR,2,TR,3,RR,2,FR,2,LR,2,"
        "3,B,,,HRR,3,FR,3,FFR,3,RR,3,FR,3,LR,3,"
        "4,P,,,LIR,4,FR,3,CIR,2,RR,3,FR,3,LR,3,"
        "5,P,,,SIR,4,FR,4,TR,4,RR,3,FR,4,LRFF,2,"
        "6,P,,,LIR,5,FR,4,CIR,2,RR,3,FR,4,LR,4,"
        "7,P,,,SIR,5,FR,5,TR,5,RR,4,FR,5,LRFF,3,"
        "8,P,,,LIR,6,FR,5,CIR,3,RR,4,FR,5,LR,5,"
        "9,T,,,FR,2,SPR,2,RR,2,,,RR,2,KM5,1",

        // 5 km, High
        "1,B,FR,6,2X,SPR,5,FR,4,FR,6,FR,6,HRR,4,RR,6,LR,2,"
        "2,B,FR,6,2X,SPR,6,FR,4,FR,6,2X,FR,6,RR,2,HRR,5,RR,6,LR,3,"
        "3,B,FR,7,2X,SPR,6,FR,4,FR,7,2X,FR,7,RR,2,HRR,5,RR,7,LR,3,"
        "4,P,FR,7,2X,SIR,5,FR,5,FR,7,2X,FR,7,RR,3,CIR,3,RR,7,LR,4,"
        "5,P,FR,7,2X,LIR,6,FR,5,FR,7,2X,FR,7,RR,3,2X,MIR,3,RR,3,RR,7,LRSP,2,"
        "6,P,FR,7,2X,SIR,7,FR,5,FR,7,2X,FR,7,RR,3,2X,TR,8,RR,3,RR,7,LR,6,"
        "7,P,FR,8,2X,LIR,7,FR,6,FR,8,2X,FR,8,RR,4,2X,CIR,5,RR,4,RR,8,LRFF,4,"
        "8,P,FR,8,2X,SIR,8,FR,6,FR,8,2X,FR,8,RR,4,MIR,4,RR,8,LR,7,"
        "9,T,,,FR,6,2X,SPR,5,RR,1,FR,6,RR,6,RR,6,KM5,1",
    },

    // Km10
    {
        // 10 km, Low
        "1,B,,,FR,1,FFR,1,,,FR,1,RR,1,LR,2,"
        " 2,B,,,FR,1,FFR,1,,,FR,1,RR,1,LR,2,"
        "3,B,,,FR,2,FFR,2,,,FR,2,RR,1,LR,3,"
        "4,BR,,,FR,1,FFR,1,,,FR,1,RR,1,LR,1,"
        "5,B,,,FR,2,HRR,3,,,FR,2,RR,2,LR,4,"
        "6,B,,,FR,3,HRR,3,,,FR,3,RR,2,LR,4,"
        "7,P,,,FR,3,LIR,4,,,FR,3,RR,2,LR,5,"
        "8,PR,,,FR,1,LIR,3,,,FR,1,RR,1,LR,2,"
        "9,P,,,FR,4,TR,5,,,FR,4,RR,3,LR,6,"
        "10,P,,,FR,4,LIR,5,,,FR,4,RR,3,LRFF,3,"
        "11,T,,,FR,2,TR,2,,,FR,2,,,LR,3,"
        "12,T,,,FR,1,SPR,1,,,RR,1,,,KM10,1",

        // 10 km, Medium
        "1,B,,,SPR,2,FR,2,FFR,2,RR,2,FR,2,LR,3,"
        "2,B,,,SPR,3,FR,2,TR,3,RR,2,FR,2,LR,4,"
        "3,B,,,HRR,3,FR,3,FFR,3,RR,3,FR,3,LR,4,"
        "4,BR,,,HRR,2,FR,1,FFR,1,RR,1,FR,1,LR,1,"
        "5,B,,,HRR,4,FR,4,FFR,4,RR,3,FR,4,LR,5,"
        "6,B,,,HRR,5,FR,4,TR,5,RR,4,FR,4,LR,6,"
        "7,P,,,LIR,5,FR,5,CIR,3,RR,4,FR,5,LR,6,"
        "8,PR,,,LIR,4,FR,3,CIR,2,RR,2,FR,3,LR,3,"
        "9,P,,,LIR,6,FR,6,CIR,4,RR,5,FR,6,LR,7,"
        "10,P,,,SIR,6,FR,6,TR,7,RR,5,FR,6,LRFF,4,"
        "11,T,,,SPR,3,FR,3,TR,3,,,FR,3,LR,4,"
        "12,T,,,FR,2,SPR,2,RR,2,,,RR,2,KM10,1",

        // 10 km, High
        "1,B,FR,5,2X,SPR,5,FR,3,FR,5,FR,5,HRR,4,RR,5,LR,4,"
        "2,B,FR,5,2X,SPR,6,FR,3,FR,5,2X,FR,5,RR,1,HRR,5,RR,5,LR,5,"
        "3,B,FR,6,2X,SPR,7,FR,4,FR,6,2X,FR,6,RR,2,HRR,5,RR,6,LR,5,"
        "4,BR,FR,4,2X,SPR,6,FR,2,FR,4,2X,FR,4,RR,1,HRR,4,RR,4,LR,2,"
        "5,B,FR,6,2X,SPR,8,FR,4,FR,6,2X,FR,6,RR,2,2X,HRR,7,RR,2,RR,6,LR,7,"
        "6,B,FR,7,2X,SPR,9,FR,4,FR,7,2X,FR,7,RR,2,2X,HRR,7,RR,2,RR,7,LR,7,"
        "7,P,FR,7,2X,SIR,6,FR,5,FR,7,2X,FR,7,RR,3,2X,CIR,4,RR,3,RR,7,LR,8,"
        "8,PR,FR,5,2X,SIR,5,FR,3,FR,5,2X,FR,5,RR,1,2X,CIR,3,RR,1,RR,5,LR,5,"
        "9,P,FR,8,2X,SIR,7,FR,5,FR,8,2X,FR,8,RR,3,2X,TR,9,RR,3,RR,8,LR,9,"
        "10,P,FR,8,2X,LIR,9,FR,5,FR,8,2X,FR,8,RR,3,CIR,5,RR,8,LRFF,5,"
        "11,T,RR,6,2X,SPR,7,FR,3,FR,6,2X,TR,6,RR,1,FR,6,RR,6,LR,6,"
        "12,T,,,FR,5,2X,SPR,5,RR,1,FR,5,RR,5,RR,5,KM10,1",
    },

    // HalfMarathon
    {
        // Half marathon, Low
        "1,B,,,FR,1,FFR,1,,,FR,1,RR,1,LR,3,"
        "2,B,,,FR,1,FFR,1,,,FR,1,RR,1,LR,3,"
        "3,B,,,FR,2,FFR,2,,,FR,2,RR,1,LR,4,"
        "4,BR,,,FR,1,FFR,1,,,FR,1,RR,1,LR,1,"
        "5,B,,,FR,2,HRR,2,,,FR,2,RR,2,LR,5,"
        "6,B,,,FR,3,HRR,3,,,FR,3,RR,2,LR,5,"
        "7,P,,,FR,3,LIR,3,,,FR,3,RR,2,LR,6,"
        "8,PR,,,FR,1,LIR,2,,,FR,1,RR,1,LR,3,"
        "9,P,,,FR,3,TR,4,,,FR,3,RR,3,LR,7,"
        "10,P,,,FR,4,LIR,4,,,FR,4,RR,3,LRFF,3,"
        "11,P,,,FR,4,SIR,3,,,FR,4,RR,3,LR,8,"
        "12,PR,,,FR,2,SIR,2,,,FR,2,RR,1,LR,5,"
        "13,P,,,FR,5,LIR,6,,,FR,5,RR,4,LR,9,"
        "14,P,,,FR,5,SIR,4,,,FR,5,RR,4,LRFF,4,"
        "15,T,,,FR,1,SPR,1,,,RR,1,,,HM,1",

        // Half marathon, Medium
        "1,B,,,SPR,2,FR,2,FFR,2,RR,2,FR,2,LR,4,"
        "2,B,,,SPR,2,FR,2,TR,2,RR,2,FR,2,LR,5,"
        "3,B,,,HRR,3,FR,3,FFR,3,RR,2,FR,3,LR,5,"
        "4,BR,,,HRR,2,FR,1,FFR,1,RR,1,FR,1,LR,2,"
        "5,B,,,HRR,4,FR,3,FFR,4,RR,3,FR,3,LR,6,"
        "6,B,,,HRR,4,FR,4,TR,4,RR,3,FR,4,LR,7,"
        "7,P,,,LIR,5,FR,4,CIR,2,RR,3,FR,4,LR,7,"
        "8,PR,,,LIR,4,FR,2,CIR,1,RR,1,FR,2,LR,4,"
        "9,P,,,LIR,6,FR,4,CIR,3,RR,4,FR,4,LR,8,"
        "10,P,,,SIR,5,FR,5,TR,6,RR,4,FR,5,LRFF,4,"
        "11,P,,,LIR,7,FR,5,CIR,3,RR,4,FR,5,LR,9,"
        "12,PR,,,LIR,6,FR,3,CIR,2,RR,2,FR,3,LR,6,"
        "13,P,,,LIR,8,FR,6,CIR,4,RR,5,FR,6,LR,10,"
        "14,P,,,SIR,6,FR,6,TR,8,RR,5,FR,6,LRFF,5,"
        "15,T,,,FR,2,SPR,2,RR,2,,,RR,2,HM",

        // Half marathon, High
        "1,B,FR,5,2X,SPR,5,FR,3,FR,5,2X,FR,5,RR,1,HRR,4,RR,5,LR,5,"
        "2,B,FR,5,2X,SPR,6,FR,3,FR,5,2X,FR,5,RR,1,HRR,5,RR,5,LR,6,"
        "3,B,FR,6,2X,SPR,6,FR,3,FR,6,2X,FR,6,RR,1,HRR,5,RR,5,LR,6,"
        "4,BR,FR,4,2X,SPR,5,FR,1,FR,4,2X,FR,4,RR,1,HRR,4,RR,3,LR,3,"
        "5,B,FR,6,2X,SPR,7,FR,4,FR,6,2X,FR,6,RR,2,HRR,6,RR,6,LR,7,"
        "6,B,FR,7,2X,SPR,8,FR,4,FR,7,2X,FR,7,RR,2,2X,HRR,7,RR,2,RR,6,LR,8,"
        "7,P,FR,7,2X,SIR,5,FR,4,FR,7,2X,FR,7,RR,2,2X,CIR,3,RR,2,RR,6,LR,9,"
        "8,PR,FR,5,2X,SIR,4,FR,2,FR,5,2X,FR,5,RR,1,2X,CIR,2,RR,1,RR,4,LR,6,"
        "9,P,FR,7,2X,SIR,6,FR,5,FR,7,2X,FR,7,RR,3,2X,TR,8,RR,3,RR,7,LR,10,"
        "10,P,FR,8,2X,LIR,8,FR,5,FR,8,2X,FR,8,RR,3,2X,CIR,4,RR,3,RR,7,LRFF,5,"
        "11,P,FR,8,2X,SIR,7,FR,5,FR,8,2X,FR,8,RR,3,2X,MIR,3,RR,3,RR,7,LR,11,"
        "12,PR,FR,6,2X,SIR,6,FR,3,FR,6,2X,FR,6,RR,1,2X,MIR,2,RR,1,RR,5,LR,8,"
        "13,P,FR,9,2X,SIR,8,FR,6,FR,9,2X,FR,9,RR,4,2X,CIR,5,RR,4,RR,8,LR,12,"
        "14,P,FR,9,2X,LIR,10,FR,6,FR,9,2X,FR,9,RR,4,MIR,4,RR,8,LRFF,6,"
        "15,T,,,FR,5,2X,SPR,5,RR,1,FR,5,RR,5,RR,5,HM,1,",
    },

    // Marathon
    {
        // Marathon, Low
        "1,B,,,FR,1,FFR,2,,,FR,1,RR,1,LR,4,"
        "2,B,,,FR,1,FFR,2,,,FR,1,RR,1,LR,5,"
        "3,B,,,FR,2,FFR,3,,,FR,2,RR,1,LR,5,"
        "4,BR,,,FR,1,FFR,1,,,FR,1,RR,1,LR,2,"
        "5,B,,,FR,2,HRR,2,,,FR,2,RR,2,LR,6,"
        "6,B,,,FR,2,HRR,2,,,FR,2,RR,2,LR,7,"
        "7,B,,,FR,3,HRR,3,,,FR,3,RR,2,LR,7,"
        "8,BR,,,FR,1,HRR,2,,,FR,1,RR,1,LR,4,"
        "9,B,,,FR,3,HRR,3,,,FR,3,RR,3,LR,8,"
        "10,P,,,FR,3,LIR,4,,,FR,3,RR,3,LR,9,"
        "11,P,,,FR,4,SIR,3,,,FR,4,RR,3,LRFF,3,"
        "12,PR,,,FR,2,SIR,2,,,FR,2,RR,1,LRFF,1,"
        "13,P,,,FR,4,LIR,5,,,FR,4,RR,3,LRFF,3,"
        "14,P,,,FR,4,SIR,4,,,FR,4,RR,4,LR,11,"
        "15,P,,,FR,3,TR,4,,,FR,3,RR,2,HM,1,"
        "16,P,,,FR,5,LIR,6,,,FR,5,RR,4,LR,12,"
        "17,T,,,FR,2,TR,2,,,FR,2,,,LR,6,"
        "18,T,,,FR,1,SPR,1,,,RR,1,,,M,1",

        // Marathon, Medium
        "1,B,,,SPR,2,FR,2,FFR,2,RR,2,FR,2,LR,5,"
        "2,B,,,SPR,2,FR,2,TR,2,RR,2,FR,2,LR,6,"
        "3,B,,,HRR,3,FR,3,FFR,3,RR,3,FR,3,LR,6,"
        "4,BR,,,HRR,2,FR,1,FFR,1,RR,1,FR,1,LR,3,"
        "5,B,,,HRR,4,FR,3,FFR,4,RR,3,FR,3,LR,7,"
        "6,B,,,HRR,4,FR,4,TR,4,RR,3,FR,4,LR,8,"
        "7,B,,,HRR,4,FR,4,FFR,4,RR,4,FR,4,LR,9,"
        "8,BR,,,HRR,3,FR,2,FFR,2,RR,2,FR,2,LR,6,"
        "9,B,,,HRR,5,FR,5,FFR,5,RR,4,FR,5,LR,10,"
        "10,P,,,LIR,6,FR,5,CIR,3,RR,4,FR,5,LR,10,"
        "11,P,,,SIR,5,FR,5,TR,7,RR,5,FR,5,LRFF,4,"
        "12,PR,,,SIR,4,FR,3,TR,6,RR,3,FR,3,LRFF,2,"
        "13,P,,,SIR,5,FR,6,TR,8,RR,5,FR,6,LRFF,4,"
        "14,P,,,LIR,7,FR,6,CIR,4,RR,5,FR,6,LR,13,"
        "15,P,,,SPR,6,FR,4,TR,6,,,RR,4,HM,1,"
        "16,P,,,LIR,8,FR,7,CIR,5,RR,6,FR,7,LR,14,"
        "17,T,,,SPR,4,FR,3,TR,4,,,FR,3,LR,7,"
        "18,T,,,FR,2,SPR,2,RR,2,,,RR,2,M,1",

        // Marathon, High
        "1,B,FR,5,2X,SPR,5,FR,3,FR,5,2X,FR,5,RR,1,HRR,4,RR,5,LR,6,"
        "2,B,FR,5,2X,SPR,6,FR,3,FR,5,2X,FR,5,RR,1,HRR,5,RR,5,LR,7,"
        "3,B,FR,6,2X,SPR,6,FR,3,FR,6,2X,FR,6,RR,1,HRR,5,RR,6,LR,7,"
        "4,BR,FR,4,2X,SPR,5,FR,1,FR,4,2X,FR,4,RR,1,HRR,4,RR,4,LR,4,"
        "5,B,FR,6,2X,SPR,7,FR,4,FR,6,2X,FR,6,RR,2,HRR,6,RR,6,LR,8,"
        "6,B,FR,6,2X,SPR,8,FR,4,FR,6,2X,FR,6,RR,2,HRR,7,RR,6,LR,9,"
        "7,B,FR,7,2X,SPR,9,FR,4,FR,7,2X,FR,7,RR,2,2X,HRR,7,RR,2,RR,7,LR,10,"
        "8,BR,FR,5,2X,SPR,8,FR,2,FR,5,2X,FR,5,RR,1,2X,HRR,6,RR,1,RR,5,LR,7,"
        "9,B,FR,7,2X,SPR,10,FR,4,FR,7,2X,FR,7,RR,2,2X,HRR,8,RR,2,RR,7,LR,11,"
        "10,P,FR,7,2X,SIR,6,FR,5,FR,7,2X,FR,7,RR,3,2X,CIR,4,RR,3,RR,7,LR,11,"
        "11,P,FR,8,2X,LIR,8,FR,5,FR,8,2X,FR,8,RR,3,2X,MIR,3,RR,3,RR,8,LRSP,4,"
        "12,PR,FR,6,2X,LIR,7,FR,3,FR,6,2X,FR,6,RR,1,2X,MIR,2,RR,1,RR,6,LRSP,2,"
        "13,P,FR,8,2X,LIR,9,FR,5,FR,8,2X,FR,8,RR,3,2X,CIR,4,RR,3,RR,8,LRFF,5,"
        "14,P,FR,8,2X,SIR,7,FR,5,FR,8,2X,FR,8,RR,3,2X,MIR,4,RR,3,RR,8,LR,14,"
        "15,P,RR,7,2X,SPR,10,FR,5,FR,7,2X,TR,7,RR,3,FR,7,RR,7,HM,1,"
        "16,P,RR,3,2X,SIR,8,FR,6,FR,9,2X,FR,9,RR,4,2X,CIR,5,RR,4,RR,9,LR,15,"
        "17,T,RR,6,2X,SPR,7,FR,3,FR,6,2X,TR,6,RR,1,FR,6,RR,6,LR,8,"
        "18,T,,,FR,5,2X,SPR,5,RR,1,FR,5,RR,5,RR,5,M,1",
    },
};
